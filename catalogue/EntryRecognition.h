#pragma once

#include "catalogue/ProjectEntry.h"

struct ProjectRecognition;

// "Automatische Erkennung" of the entry dialog as plain rules, shared by the dialog and by an entry
// moved to another list: which project files it reads (RecognizeProject then chooses the reader),
// and what its findings change in an entry.

// Whether the recognition reads `projectFile`: it exists and its lower-cased path holds ".dpr"
// (so also ".dproj") or ".lpr". Companion files (.lpi, .dof, .bdsproj) and groups are not read.
bool EntryRecognitionReads(const QString &projectFile);

// `entry` with what `found` tells: its framework when it is one an entry takes (VCL, FMX, LCL;
// none otherwise), its IDE name, and the icon of its program as the picture. An entry whose
// project shows no icon keeps its own picture; a group tells nothing about an entry.
ProjectEntryValues WithRecognisedValues(ProjectEntryValues entry, const ProjectRecognition &found);
