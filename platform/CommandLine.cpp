/*
 * Splits a Windows parameter text into arguments, and quotes one argument so that the splitter
 * gives it back whole. Both follow the same rule for backslashes before a quote, so the output of
 * quoteWindowsArgument, fed to splitWindowsCommandLine, yields the original argument.
 */
#include "platform/CommandLine.h"

QStringList splitWindowsCommandLine(const QString &parameters)
{
    QStringList arguments;
    const qsizetype n = parameters.size();
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const QChar quote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');

    qsizetype i = 0;
    while (true) {
        while (i < n && isBlank(parameters.at(i)))
            ++i;
        if (i >= n)
            break;

        QString argument;
        bool quoted = false;
        // The word ends at a blank only outside quotes, and quoting may start in the middle of a
        // word: a"b c"d gives the single argument ab cd.
        while (i < n && (quoted || !isBlank(parameters.at(i)))) {
            qsizetype backslashes = 0;
            while (i < n && parameters.at(i) == backslash) {
                ++backslashes;
                ++i;
            }
            if (i < n && parameters.at(i) == quote) {
                // Backslashes before a quote are halved: three and a quote give one backslash and
                // a literal quote, while four give two backslashes and toggle quoting.
                argument.append(QString(backslashes / 2, backslash));
                if (backslashes % 2 == 1) {
                    argument.append(quote);
                } else if (quoted && i + 1 < n && parameters.at(i + 1) == quote) {
                    argument.append(quote); // "" inside quotes; quoting goes on
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else if (backslashes > 0) {
                // Backslashes that are not followed by a quote stay as they were; i already points
                // past them.
                argument.append(QString(backslashes, backslash));
            } else {
                argument.append(parameters.at(i));
                ++i;
            }
        }
        arguments.append(argument);
    }
    return arguments;
}

QString quoteWindowsArgument(const QString &argument)
{
    const QChar quote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');
    QString text = quote;
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == backslash) {
            ++backslashes;
            continue;
        }
        // Backslashes count double only before a quote.
        text.append(QString(c == quote ? 2 * backslashes + 1 : backslashes, backslash));
        text.append(c);
        backslashes = 0;
    }
    text.append(QString(2 * backslashes, backslash)); // before the closing quote
    text.append(quote);
    return text;
}
