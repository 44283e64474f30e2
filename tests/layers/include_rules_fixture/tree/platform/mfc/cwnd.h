#pragma once
#include "win32/file_api.h"
#include "host/session/session.h"
