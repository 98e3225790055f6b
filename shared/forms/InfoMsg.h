#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The note window "Hinweis": a longer text, read-only, with an OK button. The caller sets the text
// (mInfo->setPlainText) and shows it modally.
class Tf_Info final : public QDialog
{
    Q_OBJECT
public:
    explicit Tf_Info(QWidget *parent = nullptr);
    Tf_Info(const Tf_Info &) = delete;
    Tf_Info &operator=(const Tf_Info &) = delete;

    QPlainTextEdit *mInfo = nullptr;
    QPushButton *BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool centred = false;
};
