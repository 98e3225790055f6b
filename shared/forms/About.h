#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's picture, name and version, build date, the compiler and Qt version it
// was built with and the IDE it runs in (CurrentIDE, which is the calling IDE in SlaveMode). Texts
// follow the program's language; colours follow the light or dark look.
class Tf_About final : public QDialog
{
    Q_OBJECT
public:
    // currentIDE: the IDE it runs in.
    explicit Tf_About(const QString &currentIDE, QWidget *parent = nullptr);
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
    void FormCreate(const QString &currentIDE);

    bool centred = false;
};
