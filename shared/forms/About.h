#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's picture, name, build date, the IDE it was compiled with and the IDE
// it runs in (CurrentIDE, which is the calling IDE in SlaveMode). Texts follow the program's language.
class Tf_About final : public QDialog
{
    Q_OBJECT
public:
    // currentIDE: the IDE it runs in; compiledWith: the IDE the program was built with.
    Tf_About(const QString &currentIDE, const QString &compiledWith, QWidget *parent = nullptr);
    Tf_About(const Tf_About &) = delete;
    Tf_About &operator=(const Tf_About &) = delete;

    QLabel *Image1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *lbBuild = nullptr;
    QLabel *lbCompiled = nullptr;
    QLabel *lbCompiledWith = nullptr;
    QLabel *lbCurrentDelphi = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate(const QString &currentIDE, const QString &compiledWith);

    bool centred = false;
};
