#pragma once

#include <QMainWindow>

// The main window. Its object name is the window class other programs look for.
class TMainForm final : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
};
