// The part prefix given to the models of the project template that keep their own names in
// the templates (the sub-assembly "slider", the part "locating_ring"): in a new project they
// take the prefix, after a prefix change they move from the old prefix to the new one. The
// build calls these for each name of its lists (build_names.h), in the lists' order; a name
// whose model the host cannot retrieve is passed over.
#pragma once

#include "moldbase/builder/build_context.h"

// Retrieves the part name + ".prt" (after a prefix change PARTPREFIX + "_" + name + ".prt")
// and renames it PARTPREFIX + "_" + name (after a prefix change NewPartPrefix + "_" + name).
// Returns the host's status of the retrieval that failed, or of the rename.
ProError ApplyPrefixToPart(const CString& name, bool prefixChanged, BuildLog& log);
// The same for an assembly (".asm"), which also takes the prefix in its PARTPREFIX parameter
// (the new one after a prefix change) before it is renamed.
ProError ApplyPrefixToAssembly(const CString& name, bool prefixChanged, BuildLog& log);
