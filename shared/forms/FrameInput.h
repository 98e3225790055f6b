#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// A plain one-line edit dialog (the file list's rename command). The caller sets the caption,
// lbPrompt and edInput, runs exec() and reads edInput when it returns QDialog::Accepted.
// Its own texts are always German.
class TFrameInput final : public QDialog
{
    Q_OBJECT
public:
    explicit TFrameInput(QWidget *parent = nullptr);
    TFrameInput(const TFrameInput &) = delete;
    TFrameInput &operator=(const TFrameInput &) = delete;

    QLabel *Image1 = nullptr;
    QLabel *lbPrompt = nullptr;
    QLabel *lbInput = nullptr;
    QLineEdit *edInput = nullptr; // entering the field does not select its text
    QPushButton *BitBtn1 = nullptr;
    QPushButton *bnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
