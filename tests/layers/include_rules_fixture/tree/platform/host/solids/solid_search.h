#pragma once
#include "host/model/model.h"
