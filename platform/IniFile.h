#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// An INI file with the rules of the Windows profile functions: sections and keys are compared
// ignoring case, the first of duplicate sections or keys is the one read, blanks around names and
// values are dropped, and one pair of matching quotes around a value is removed. The order of
// sections and keys is kept, and lines that are neither a section nor a key are kept as they stand.
//
// Reading accepts a BOM (UTF-8, UTF-16), plain UTF-8 or Windows-1252 and CR LF, CR or LF. Writing
// produces UTF-8 with CR LF, through a temporary file renamed over the target.
//
// By default every write is on disk when the call returns (the Windows program's settings calls
// open and close the file each time). With WriteMode::Deferred the caller writes a series of keys
// and calls flush() once.
class IniFile
{
public:
    enum class WriteMode { Immediate, Deferred };

    explicit IniFile(const QString &fileName, WriteMode mode = WriteMode::Immediate);

    QString fileName() const { return path; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;
    int sectionKeyCount(const QString &section) const;

    bool eraseSection(const QString &section);
    bool deleteKey(const QString &section, const QString &key);

    // Writes pending changes (WriteMode::Deferred). Returns false when the file cannot be written.
    bool flush();

    // The text the file would hold, for tests and for flush().
    QByteArray serialize() const;

private:
    struct Line {
        QString key;   // empty for a kept line that is not a key
        QString value;
        QString raw;   // the line as read, for kept lines
    };
    struct Section {
        QString name;
        QList<Line> lines;
    };

    void load();
    bool changed();
    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);
    static const Line *findKey(const Section &section, const QString &key);

    QString path;
    WriteMode writeMode;
    QList<Section> sectionList; // a leading section with an empty name holds lines before the first header
    bool dirty = false;
};

// Reads an integer the way the Windows program does: optional blanks, a sign, decimal digits or a
// "$"/"0x" hexadecimal number; anything else gives the default.
int parseIntegerOr(const QString &text, int defaultValue);
