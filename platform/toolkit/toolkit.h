// The host toolkit as the add-in sees it: every toolkit function it calls, over the
// simulated host of platform/host.
#pragma once

#include "toolkit/assembly.h"
#include "toolkit/core.h"
#include "toolkit/drawing.h"
#include "toolkit/element_tree.h"
#include "toolkit/feature.h"
#include "toolkit/geometry.h"
#include "toolkit/interference.h"
#include "toolkit/layer.h"
#include "toolkit/menubar.h"
#include "toolkit/model.h"
#include "toolkit/selection.h"
#include "toolkit/types.h"
#include "toolkit/udf.h"
