#pragma once
#include "toolkit/toolkit.h"
#include "mfc/cwnd.h"
