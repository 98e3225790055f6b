// quarn catalogue show FILE      the catalogue tree in file order (text, or JSON with --json)
// quarn catalogue copy [--force] IN OUT
//                                loads IN and saves it to OUT as the program does (with its backup)
// quarn catalogue add ..., quarn catalogue import-wuppdi ...: see CatalogueImports.cpp
// quarn catalogue check ...: see CatalogueCheck.cpp
// A damaged file shows what could be read and ends with exit code 3.
#include "catalogue/CatalogueFile.h"
#include "cli/CatalogueImports.h"
#include "cli/Commands.h"
#include "cli/Report.h"
#include "platform/FileProblems.h"

#include <QFileInfo>

namespace
{

const char *kindName(qint32 imageIndex)
{
    switch (imageIndex) {
    case NodeKind::MainHeading:
        return "main heading";
    case NodeKind::SubHeading:
        return "sub-heading";
    case NodeKind::Entry:
        return "entry";
    case NodeKind::EntryWithPicture:
        return "entry with picture";
    default:
        return "unknown kind";
    }
}

QString jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

void writeJsonRecord(QTextStream &out, const TDataInfo *info)
{
    if (!info) {
        out << "null";
        return;
    }
    out << "{\"ProjFile\": " << jsonString(info->ProjFile) << ", \"DevVersion\": " << jsonString(info->DevVersion)
        << ", \"FrameWork\": " << jsonString(info->FrameWork) << ", \"Info\": " << jsonString(info->note())
        << ", \"picture\": ";
    if (info->hasPicture()) {
        const QImage image = info->TI->image();
        out << "{\"class\": " << jsonString(info->TI->graphicClass()) << ", \"width\": " << image.width()
            << ", \"height\": " << image.height() << "}";
    } else {
        out << "null";
    }
    out << "}";
}

// {"nodes": [NODE, ...]}. Written while walking the tree, not recursively, so a deep tree from a
// hostile file cannot exhaust the stack.
void writeJsonTree(QTextStream &out, const CatalogueTree &tree)
{
    out << "{\"nodes\": [";
    int openLevels = 0; // node objects still open because their children follow
    bool firstInArray = true;
    tree.forEach([&](const CatalogueNode *node, int level) {
        while (openLevels > level) {
            --openLevels;
            out << "\n" << QString(openLevels * 2 + 2, QLatin1Char(' ')) << "]}";
            firstInArray = false;
        }
        out << (firstInArray ? "\n" : ",\n") << QString(level * 2 + 2, QLatin1Char(' '))
            << "{\"text\": " << jsonString(node->text()) << ", \"image\": " << node->imageIndex()
            << ", \"expanded\": " << (node->isExpanded() ? "true" : "false") << ", \"record\": ";
        writeJsonRecord(out, node->data());
        if (node->hasChildren()) {
            out << ", \"children\": [";
            ++openLevels;
            firstInArray = true;
        } else {
            out << ", \"children\": []}";
            firstInArray = false;
        }
    });
    while (openLevels > 0) {
        --openLevels;
        out << "\n" << QString(openLevels * 2 + 2, QLatin1Char(' ')) << "]}";
    }
    out << (tree.isEmpty() ? "]}\n" : "\n]}\n");
}

void writeTextTree(QTextStream &out, const CatalogueTree &tree)
{
    tree.forEach([&](const CatalogueNode *node, int level) {
        const QString indent(level * 2, QLatin1Char(' '));
        out << indent << node->text() << "  (" << kindName(node->imageIndex());
        if (node->imageIndex() > NodeKind::EntryWithPicture || node->imageIndex() < 0)
            out << " " << node->imageIndex();
        if (node->isExpanded())
            out << ", expanded";
        out << ")\n";
        const TDataInfo *info = node->data();
        if (!info)
            return;
        const QString fieldIndent = indent + QStringLiteral("    ");
        out << fieldIndent << "ProjFile:   " << info->ProjFile << "\n";
        out << fieldIndent << "DevVersion: " << info->DevVersion << "\n";
        out << fieldIndent << "FrameWork:  " << info->FrameWork << "\n";
        if (!info->Info.isEmpty()) {
            const QStringList lines = info->Info.split(StoredLineBreak);
            out << fieldIndent << "Info:       " << lines.join(QLatin1Char('\n') + fieldIndent + QString(12, ' '))
                << "\n";
        }
        if (info->hasPicture()) {
            const QImage image = info->TI->image();
            out << fieldIndent << "Picture:    " << info->TI->graphicClass() << " " << image.width() << " x "
                << image.height() << "\n";
        } else if (info->TI) {
            out << fieldIndent << "Picture:    (cannot be read)\n";
        }
    });
}

// Loads a catalogue file; false (with the reason) when it cannot be read.
bool loadCatalogue(CommandContext &context, const QString &path, CatalogueTree &tree, CatalogueLoadResult &result)
{
    // A pipe or a device is not opened at all: reading it could wait for ever.
    if (!QFileInfo(path).isFile()) {
        reportError(context, path, readProblem(path));
        return false;
    }
    result = LoadTreeFromFile(tree, path);
    if (!result.fileRead)
        reportError(context, path, result.readError);
    return result.fileRead;
}

int show(CommandContext &context, const QString &path)
{
    CatalogueTree tree;
    CatalogueLoadResult result;
    if (!loadCatalogue(context, path, tree, result))
        return ExitFileError;
    // What could be read is shown, damaged or not; the exit code tells the damage.
    if (context.json)
        writeJsonTree(context.out, tree);
    else
        writeTextTree(context.out, tree);
    context.out.flush();
    if (!result.damaged())
        return ExitOk;
    reportError(context, path, result.damageText());
    return ExitDamaged;
}

// A damaged file is copied only when asked to (`force`): a copy would hold only what could be read,
// and saved over a good file it would lose the rest for good.
int copy(CommandContext &context, const QString &in, const QString &out, bool force)
{
    CatalogueTree tree;
    CatalogueLoadResult result;
    if (!loadCatalogue(context, in, tree, result))
        return ExitFileError;
    if (result.damaged() && !force) {
        reportError(context, in,
                    result.damageText() + QStringLiteral(" (not copied; --force copies what could be read)"));
        return ExitDamaged;
    }
    if (result.damaged())
        reportWarning(context, in, result.damageText() + QStringLiteral(" (copied as far as it could be read)"));
    QString why;
    if (!WriteCatalogueFile(CatalogueFileImage(tree), out, CatalogueBackup::WhenLarger, &why)) {
        reportError(context, out, QStringLiteral("cannot write: ") + why);
        return ExitFileError;
    }
    return ExitOk;
}

} // namespace

int runCatalogueCommand(CommandContext &context)
{
    QStringList args = context.args;
    const QString action = args.isEmpty() ? QString() : args.takeFirst();
    if (action == QLatin1String("show") && args.size() == 1)
        return show(context, args[0]);
    if (action == QLatin1String("add"))
        return addToCatalogue(context, args);
    if (action == QLatin1String("import-wuppdi"))
        return importWuppdiIntoCatalogue(context, args);
    if (action == QLatin1String("check"))
        return checkCatalogue(context, args);
    if (action == QLatin1String("copy")) {
        const bool force = args.removeAll(QStringLiteral("--force")) > 0;
        if (args.size() == 2)
            return copy(context, args[0], args[1], force);
    }
    return usageError(context);
}
