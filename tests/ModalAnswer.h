#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts as the user on the next modal dialog: once one is shown, `answer` gets it (and must close it).
// A deadline stops the watch so a test that never opens the dialog does not leave it running.
inline void answerNextModal(std::function<void(QWidget *)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    auto rounds = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, rounds] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        } else if (++*rounds > 2000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

template <typename Dialog> inline void answerNext(std::function<void(Dialog *)> answer)
{
    answerNextModal([answer](QWidget *widget) { answer(qobject_cast<Dialog *>(widget)); });
}
