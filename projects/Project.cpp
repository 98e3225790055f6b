/*
 * Holds, for the whole process, the last analysed project and its file list.
 */
#include "projects/Project.h"

std::unique_ptr<TProject> &CurrentProject()
{
    static std::unique_ptr<TProject> project;
    return project;
}

QStringList &ProjFilesList()
{
    static QStringList files;
    return files;
}
