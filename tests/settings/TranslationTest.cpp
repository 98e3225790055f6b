#include "settings/Language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace
{

struct Message {
    QString context, source, translation;
    bool finished = true;
};

QList<Message> readTs(const QString &fileName)
{
    QList<Message> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = Message{context, {}, {}, true};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    return messages;
}

} // namespace

// Collects the program's texts afresh over the committed translation file: a text written into the
// code without its English form shows up as an unfinished message.
TEST(Translation, EveryTextOfTheProgramHasItsEnglishForm)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("quarn_en.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARN_TS_FILE), ts));
    QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);

    const QStringList arguments = QString::fromUtf8(QUARN_LUPDATE_ARGS).split(QLatin1Char('|'), Qt::SkipEmptyParts)
                                  << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUARN_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const QList<Message> messages = readTs(ts);
    EXPECT_GT(messages.size(), 50); // lupdate found the program's texts at all
    for (const Message &m : messages) {
        SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source).toStdString());
        EXPECT_TRUE(m.finished);
        EXPECT_FALSE(m.translation.isEmpty());
    }
}

TEST(Translation, EnglishIsInstalledOnlyForEN)
{
    const char *context = "TMainForm";
    const char *source = "&Datei";
    applyUiLanguage(QStringLiteral("EN"));
    EXPECT_EQ(QCoreApplication::translate(context, source), QStringLiteral("&File"));
    EXPECT_EQ(uiDateStyle(), DateStyle::System);
    for (const char *other : {"DE", "en", ""}) {
        SCOPED_TRACE(other);
        applyUiLanguage(QLatin1String(other));
        EXPECT_EQ(QCoreApplication::translate(context, source), QStringLiteral("&Datei"));
        EXPECT_EQ(uiDateStyle(), DateStyle::German);
    }
}

// Qt's own texts (the buttons of a question, the file dialog) follow the program's language.
TEST(Translation, QtOwnTextsFollowTheLanguage)
{
    struct Case {
        const char *language, *context, *source, *shown;
    };
    const Case cases[] = {
        {"DE", "QPlatformTheme", "&Yes", "&Ja"},         {"DE", "QPlatformTheme", "&No", "&Nein"},
        {"DE", "QFileDialog", "Look in:", "Suchen in:"}, {"EN", "QPlatformTheme", "&Yes", "&Yes"},
        {"EN", "QFileDialog", "Look in:", "Look in:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.source);
        applyUiLanguage(QLatin1String(c.language));
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.shown));
    }
    applyUiLanguage(QStringLiteral("DE"));
}
