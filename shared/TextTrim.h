#pragma once

#include <QString>

// Removes leading and trailing characters with codes up to U+0020 (blanks, tabs, line breaks and
// the other control characters). Not QString::trimmed(), which knows Unicode white space instead.
inline QString TrimControls(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 0x20)
        --to;
    return (from == 0 && to == text.size()) ? text : text.mid(from, to - from);
}

// A control's caption as it reads on screen: the mnemonic markers gone, "&&" a single "&".
inline QString withoutMnemonic(QString caption)
{
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}
