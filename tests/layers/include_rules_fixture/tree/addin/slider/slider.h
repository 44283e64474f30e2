#pragma once
#include "ejection/ejector.h"
#include "common/texts.h"
