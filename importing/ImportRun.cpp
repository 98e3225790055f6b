/*
 * Drives a bulk import one step at a time: each next() handles one list item or one project of the
 * open group. New branches go into made, and no tree is touched. item stays on a group file while
 * groupNext has not reached the end of groupProjects, and moves on after the last project. Entries
 * come from the EntrySource through prepare, then the framework filter, then confirm unless the
 * run is without dialog. A cancel, including "Alles abbrechen" from a dialog, takes effect at the
 * start of the next step by setting item to count().
 */
#include "importing/ImportRun.h"

#include "importing/GroupHeading.h"
#include "importing/ImportCandidates.h"
#include "importing/ImportList.h"
#include "projects/GroupProject.h"

ImportRun::ImportRun(const ImportList &items, const QString &receivingPath, EntrySource &entries, Options options)
    : items(items), receivingPath(receivingPath), source(entries), options(options)
{
}

int ImportRun::count() const
{
    return items.count();
}

bool ImportRun::atEnd() const
{
    return item >= count();
}

void ImportRun::runToEnd()
{
    while (!atEnd())
        next();
}

void ImportRun::next()
{
    if (atEnd())
        return;
    // Whatever goes wrong inside ends the run quietly; what was made so far stays.
    try {
        // A group's projects are still taken if its item is unchecked meanwhile, because the check
        // mark is read only outside a group; only a cancel stops them.
        if (inGroup()) {
            if (cancelRequested) {
                item = count();
                return;
            }
            takeGroupProject();
            if (!inGroup())
                ++item;
            return;
        }
        if (!items.isChecked(item)) {
            ++item;
            return;
        }
        if (cancelRequested) {
            item = count();
            return;
        }
        takeItem(items.file(item));
        // A group stays the current item until its projects are taken, one step each.
        if (!inGroup())
            ++item;
    } catch (...) {
        // Any exception thrown in a step ends the run here, while made and entries keep what was
        // already collected.
        item = count();
    }
}

void ImportRun::takeItem(const QString &file)
{
    if (IsProjectSourceFile(file)) {
        if (std::optional<NodeValues> entry = entryFor(file, receivingPath)) {
            NodeBranch branch;
            branch.nodes.push_back(std::move(*entry));
            branch.levels.push_back(0);
            made.push_back(std::move(branch));
            last = {int(made.size()) - 1, 0};
            ++entries;
        }
    }
    if (documentFound && IsDocumentFile(file))
        documentFound(file);
    if (IsGroupFile(file)) {
        // A group that names no projects adds nothing, not even its heading.
        const QString projects = ReadGroupProj(file);
        if (projects.isEmpty())
            return;
        NodeBranch group;
        group.nodes.push_back(GroupHeadingNode(file));
        group.levels.push_back(0);
        groupPath = ChildNodePath(receivingPath, group.nodes.front().text);
        made.push_back(std::move(group));
        last = {int(made.size()) - 1, 0};
        groupProjects = projects.split(QLatin1String("\r\n"));
        groupNext = 0;
    }
}

void ImportRun::takeGroupProject()
{
    // Advances before calling entryFor, so a project that is filtered out or cancelled is still
    // passed over.
    const QString file = groupProjects[groupNext++];
    if (std::optional<NodeValues> entry = entryFor(file, groupPath)) {
        // made.back() is the group's branch: takeItem pushed it last, and nothing else is pushed
        // while inGroup() holds.
        NodeBranch &group = made.back();
        group.nodes.push_back(std::move(*entry));
        group.levels.push_back(1);
        // Example: after the heading and two taken projects, this is node 2 of the last branch.
        last = {int(made.size()) - 1, int(group.nodes.size()) - 1};
        ++entries;
    }
    if (!inGroup()) {
        groupProjects.clear();
        groupNext = 0;
    }
}

std::optional<NodeValues> ImportRun::entryFor(const QString &file, const QString &path)
{
    const ProjectEntryValues prepared = source.prepare({file, path, options.offerCancelAll});
    // The filter looks at the framework the recognition found, before any dialog is shown.
    if (!options.filter.passes(prepared.framework))
        return std::nullopt;
    if (options.withoutDialog)
        return NewEntryNode(prepared);
    bool cancelAll = false;
    const std::optional<ProjectEntryValues> confirmed = source.confirm(cancelAll);
    // An entry confirmed together with "Alles abbrechen" is still kept; the run stops only at its
    // next step.
    if (cancelAll)
        cancelRequested = true;
    if (!confirmed)
        return std::nullopt;
    return NewEntryNode(*confirmed);
}
