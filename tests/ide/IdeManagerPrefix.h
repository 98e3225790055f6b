/*
 * Builds a Wine prefix inside a temporary directory, fills it with empty IDE executables, user
 * folders and the registry hive files that the IDE tests read, and hands those tests the inputs
 * they need. The `values` list is the single source of user.reg. A test may edit `values` or
 * `tail` and then call writeRegistry again, which rewrites both hive files and replaces
 * `registry`. sources() and discovered() read through that registry object, so they should be
 * called after the last rewrite. host() maps the Windows paths used in values and tests onto files
 * in the prefix.
 */
#pragma once

#include "ide/IdeDiscovery.h"
#include "ide/IdePlaces.h"
#include "platform/Paths.h"
#include "platform/SystemFolders.h"
#include "platform/registryfiles/RegistryFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

// A Wine prefix with six Delphi IDEs, written by the test: empty executables, the user "dev" with
// its AppData and Documents, the public documents with a demos tree, and a user.reg with the IDEs'
// keys, library paths for several platforms, recent projects and favourites.
//
//   Delphi 7             favourites file (myFavorites.xml), library key without platform
//   Delphi 2007          expandable and multi-string library values, a DWORD among them
//   Delphi XE7           favourites file with every element on one line; Win32, Win64, Android32
//   Delphi 10.4 Sydney   key "Favorites"
//   Delphi 11 Alexandria key "Favorite Projects"
//   Delphi 12 Athens     key "Favorite Projects", its own project folder, the demos
// and a library key of Delphi XE (not installed), whose name begins that of XE7.
class IdeManagerPrefix
{
public:
    // One registry value. A Value whose name is null adds its key's header line to user.reg but
    // writes no value line under it.
    struct Value {
        QString key;
        QString name;
        QString data; // as Wine writes it after "=": "\"text\"", "dword:00000001", "str(7):\"a\\0\""
    };

    // Builds a quoted string value. For example, C:\a gives "C:\\a" with the quotes included,
    // because escaped() doubles each backslash.
    static QString str(const QString &text) { return QStringLiteral("\"") + escaped(text) + QStringLiteral("\""); }
    // Builds an expandable string value: the str(2) kind marker followed by the quoted text.
    // Placeholders such as $(BDS) stay unexpanded in the data.
    static QString expand(const QString &text) { return QStringLiteral("str(2):") + str(text); }
    // Builds a multi-string value. Each part is followed by the two characters backslash and zero,
    // so {"Vcl", "System.Win"} gives str(7):"Vcl\0System.Win\0". The library test expects to read
    // this back as "Vcl;System.Win".
    static QString multi(const QStringList &parts)
    {
        QString text;
        for (const QString &part : parts)
            text += escaped(part) + QStringLiteral("\\0");
        return QStringLiteral("str(7):\"") + text + QStringLiteral("\"");
    }

    IdeManagerPrefix()
    {
        // cleanPath strips any trailing separator so that the strings built from prefix have no
        // doubled slash.
        prefix = QDir::cleanPath(dir.path()) + QStringLiteral("/prefix");
        // Creates exactly two user folders, "dev" and "Public". The IdePlaces test relies on "dev"
        // being the only user folder other than Public. The last folder is the projects folder
        // that the 23.0 Globals key names.
        for (const char *folder :
             {"drive_c/users/dev/AppData/Roaming", "drive_c/users/dev/Documents", "drive_c/users/Public/Documents",
              "drive_c/Program Files/Common Files", "drive_c/Program Files (x86)/Embarcadero/Common Files",
              "drive_c/users/dev/Documents/Embarcadero/Studio/Projects"})
            QDir(prefix).mkpath(QLatin1String(folder));
        // Each IDE executable exists but is empty, so checks for the file's existence succeed.
        for (const QString &exe : executables())
            makeFile(host(exe));
        values = defaultValues();
        writeRegistry();
    }

    // The order matters: defaultValues() and the tests index this list, exe[0] through exe[5],
    // from the oldest IDE to the newest.
    static QStringList executables()
    {
        return {R"(C:\Program Files\Borland\Delphi7\Bin\delphi32.exe)",
                R"(C:\Program Files\CodeGear\RAD Studio\5.0\bin\bds.exe)",
                R"(C:\Program Files (x86)\Embarcadero\Studio\15.0\bin\bds.exe)",
                R"(C:\Program Files (x86)\Embarcadero\Studio\21.0\bin\bds.exe)",
                R"(C:\Program Files (x86)\Embarcadero\Studio\22.0\bin\bds.exe)",
                R"(C:\Program Files (x86)\Embarcadero\Studio\23.0\bin\bds.exe)"};
    }

    // The place of a Windows path in the prefix, whether it is there or not.
    QString host(const QString &windowsPath) const
    {
        // Drops the drive part, meaning the first three characters such as "C:\", and ignores the
        // drive letter, so every path lands under drive_c. For example,
        // C:\Projects\Seven\Seven.dpr becomes <prefix>/drive_c/Projects/Seven/Seven.dpr.
        QString rest = windowsPath.mid(3);
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return prefix + QStringLiteral("/drive_c/") + rest;
    }

    // Makes the file (and its folders), last changed at `when` when given.
    static QString makeFile(const QString &path, const QByteArray &content = {}, const QDateTime &when = {})
    {
        // Creates the parent folders first, because QFile does not create missing folders when it
        // opens a file for writing.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        if (when.isValid())
            file.setFileTime(when, QFileDevice::FileModificationTime);
        file.close();
        return path;
    }

    void writeRegistry()
    {
        QString text = QStringLiteral("WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0\n\n");
        QString current;
        for (const Value &value : values) {
            // Writes a key header only when the key differs from the previous value's key. Values
            // that belong to one key must therefore sit next to each other to share a header.
            if (value.key != current) {
                current = value.key;
                // The key is escaped so that its backslashes are doubled, which is how Wine writes
                // key names.
                text += QStringLiteral("\n[") + escaped(value.key) + QStringLiteral("] 1700000000\n");
            }
            if (!value.name.isNull())
                text += str(value.name) + QLatin1Char('=') + value.data + QLatin1Char('\n');
        }
        // `tail` is appended raw after all values. This lets a test add malformed bytes to the end
        // of the file.
        makeFile(prefix + QStringLiteral("/user.reg"), text.toUtf8() + tail);
        // system.reg supplies only the machine's Common Documents folder, as a C: path inside the
        // prefix.
        makeFile(prefix + QStringLiteral("/system.reg"),
                 "WINE REGISTRY Version 2\n\n[Software\\\\Microsoft\\\\Windows\\\\"
                 "CurrentVersion\\\\Explorer\\\\Shell Folders] 1\n"
                 "\"Common Documents\"=\"C:\\\\users\\\\Public\\\\Documents\"\n");
        // Replacing the pointer destroys the previous RegistryFiles object. An IdeManagerSources
        // or IdeDiscoverySources taken before this call keeps a pointer to that destroyed object,
        // so such sources must be taken again.
        registry = std::make_unique<RegistryFiles>(QStringList{prefix + "/system.reg", prefix + "/user.reg"});
    }

    // The folders are resolved against the prefix with noHost standing in for the host's folders.
    // currentIde selects the IDE whose demos the Demos list reads.
    IdeManagerSources sources(const QString &currentIde = QStringLiteral("Delphi 12 Athens")) const
    {
        IdeManagerSources read;
        read.registry = registry.get();
        read.places = idePlaces(*registry, prefix, noHost);
        read.currentIde = currentIde;
        return read;
    }

    QList<FoundIde> discovered() const
    {
        IdeDiscoverySources discovery;
        discovery.registry = registry.get();
        discovery.winePrefix = prefix;
        return discoverDelphiIdes(discovery);
    }

    // Deleting the temporary directory when the object is destroyed removes the whole prefix.
    QTemporaryDir dir;
    QString prefix;
    QList<Value> values;
    QByteArray tail; // written after the values: a cut-off file, a huge line
    std::unique_ptr<RegistryFiles> registry;

private:
    // Backslashes are replaced before quotes. If the order were reversed, the backslash added
    // before each quote would be doubled again. For example, a"b gives a\"b.
    static QString escaped(const QString &text)
    {
        QString out = text;
        out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return out;
    }

    // The host's folders are never asked for a prefix; any answer would do.
    struct NoHostFolders final : SystemFolders {
        QString appData() const override { return QStringLiteral("/nonexistent/config"); }
        QString documents() const override { return QStringLiteral("/nonexistent/Documents"); }
        QString programFiles() const override { return {}; }
        QString programFile() const override { return {}; }
        QString desktop() const override { return {}; }
        QString localAppData() const override { return {}; }
        QString profile() const override { return {}; }
        QString commonDocuments() const override { return QStringLiteral("/nonexistent/Public"); }
        QString commonAppData() const override { return {}; }
    } noHost;

    // The values are grouped by key so that writeRegistry() writes one header per key. The entries
    // cover these cases: a quote and a UNC path in recent projects; a library key for 8.0, which
    // has no App value; per-platform library keys only under 15.0 and 22.0; an empty File_2
    // between filled entries under 22.0; and a Globals key under 23.0 whose demos folder uses
    // $(PUBLIC).
    static QList<Value> defaultValues()
    {
        const QString d7 = R"(Software\Borland\Delphi\7.0)";
        const QString d2007 = R"(Software\Borland\BDS\5.0)";
        const QString xe7 = R"(Software\Embarcadero\BDS\15.0)";
        const QString d104 = R"(Software\Embarcadero\BDS\21.0)";
        const QString d11 = R"(Software\Embarcadero\BDS\22.0)";
        const QString d12 = R"(Software\Embarcadero\BDS\23.0)";
        const QStringList exe = executables();
        return {
            {R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)", "AppData",
             str(R"(C:\users\dev\AppData\Roaming)")},
            {R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)", "Personal",
             str(R"(C:\users\dev\Documents)")},
            {d7, "App", str(exe[0])},
            {d7 + R"(\Closed Projects)", "File_0", str(R"(0,C:\Projects\Seven\Seven.dpr,1)")},
            {d7 + R"(\Closed Projects)", "File_1", str(R"(0,C:\Projects\It's\Quote.dpr,1)")},
            {d7 + R"(\Closed Projects)", "File_2", str(R"(0,\\server\share\Net.dpr,1)")},
            {d7 + R"(\Library)", "Search Path", str(R"($(DELPHI)\Lib;$(DELPHI)\Bin;$(DELPHI)\Imports)")},
            {d7 + R"(\Library)", "Browsing Path", str(R"($(DELPHI)\Source\Vcl)")},
            {d2007, "App", str(exe[1])},
            {d2007 + R"(\Library)", "Search Path", expand(R"($(BDS)\Lib;$(BDS)\Lib\Indy10)")},
            {d2007 + R"(\Library)", "Namespace Prefixes", multi({"Vcl", "System.Win"})},
            {d2007 + R"(\Library)", "Count", "dword:00000003"},
            {R"(Software\Embarcadero\BDS\8.0\Library)", "Search Path", str(R"(C:\XE\Only)")},
            {xe7, "App", str(exe[2])},
            {xe7 + R"(\Library\Win32)", "Search Path", str(R"($(BDSLIB)\$(Platform)\release;C:\Comps\VCL)")},
            {xe7 + R"(\Library\Win32)", "Debug DCU Path", str(R"($(BDSLIB)\$(Platform)\debug)")},
            {xe7 + R"(\Library\Win64)", "Search Path", str(R"($(BDSLIB)\Win64\release;C:\Comps\VCL64)")},
            {xe7 + R"(\Library\Win64)", "Debug DCU Path", str(R"($(BDSLIB)\Win64\debug)")},
            {xe7 + R"(\Library\Android32)", "Search Path", str(R"($(BDSLIB)\Android\release)")},
            {d104, "App", str(exe[3])},
            {d104 + R"(\Favorites)", "0", str(R"(C:\Projects\Fav\One.dproj,VCL)")},
            {d104 + R"(\Favorites)", "1", str(R"(C:\Projects\Fav\Two.dproj,FMX)")},
            {d11, "App", str(exe[4])},
            {d11 + R"(\Library\Win32)", "Search Path", str(R"($(BDSLIB)\Win32\release)")},
            {d11 + R"(\Favorite Projects)", "File_0", str(R"(0,C:\Projects\Eleven\A.dproj)")},
            {d11 + R"(\Favorite Projects)", "File_1", str(R"(0,C:\Projects\Eleven\B.dproj)")},
            {d11 + R"(\Favorite Projects)", "File_2", str("")},
            {d11 + R"(\Favorite Projects)", "File_3", str(R"(0,C:\Projects\Eleven\Lost.dproj)")},
            {d12, "App", str(exe[5])},
            {d12 + R"(\Globals)", "DefaultProjectsDirectory",
             str(R"(C:\Users\dev\Documents\Embarcadero\Studio\Projects)")},
            {d12 + R"(\Globals)", "InstalledDemosDir", str(R"($(PUBLIC)\Documents\Embarcadero\Studio\23.0\Samples)")},
            {d12 + R"(\Closed Projects)", "File_0", str(R"(0,C:\Projects\Twelve\Now.dproj)")},
        };
    }
};
