#include "search/SearchFile.h"

#include "platform/FileProblems.h"
#include "platform/FileReading.h"
#include "search/FormText.h"
#include "shared/PathTools.h"

#include <QFileInfo>

bool HasExtensionWithin(const QString &path, QLatin1StringView extensions)
{
    const QString extension = ExtractFileExt(path).toLower();
    return !extension.isEmpty() && QString(extensions).contains(extension);
}

SearchFile LoadSearchFile(const QString &path)
{
    SearchFile file;
    const QByteArray bytes = readWholeFile(path);
    if (bytes.isEmpty()) {
        // Empty, or not readable at all (no permission, too large, not a regular file).
        const QFileInfo info(path);
        file.problem = readProblem(path);
        if (file.problem.isEmpty() && info.size() > 0)
            file.problem = QStringLiteral("too large");
        file.readable = file.problem.isEmpty();
        return file;
    }
    if (HasExtensionWithin(path, QLatin1StringView(".dfm.fmx")) && IsBinaryForm(bytes)) {
        FormTextResult form = ConvertBinaryForm(bytes);
        if (!form.complete)
            file.problem = form.problem;
        // The converted text is UTF-8; its byte-order mark tells the reader so.
        file.text = ProjectText(QByteArrayLiteral("\xEF\xBB\xBF") + form.text);
        return file;
    }
    file.text = ProjectText(bytes);
    return file;
}
