#include "projects/ProjectText.h"

#include "platform/TextDecoding.h"

#include <QFile>

namespace
{

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

ProjectText ProjectText::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ProjectText(decodeText(file.readAll()));
}

QStringView ProjectText::lineAt(qsizetype from, qsizetype *next) const
{
    const qsizetype size = m_text.size();
    const QChar *data = m_text.constData();
    qsizetype end = from;
    while (end < size && !isLineEnd(data[end]))
        ++end;
    qsizetype after = end;
    if (after < size)
        after += (data[after] == QLatin1Char('\r') && after + 1 < size && data[after + 1] == QLatin1Char('\n')) ? 2 : 1;
    if (next)
        *next = after;
    return QStringView(m_text).sliced(from, end - from);
}

QStringView ProjectText::lineWith(QStringView word, qsizetype from, qsizetype *next) const
{
    const qsizetype at = m_text.indexOf(word, from);
    if (at < 0) {
        if (next)
            *next = m_text.size();
        return {};
    }
    qsizetype start = at;
    while (start > from && !isLineEnd(m_text.at(start - 1)))
        --start;
    return lineAt(start, next);
}
