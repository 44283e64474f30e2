#pragma once
#include "host/session/session.h"
