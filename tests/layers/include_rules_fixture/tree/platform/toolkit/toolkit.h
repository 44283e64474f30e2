#pragma once
#include "host/session/session.h"
#include "solid/shape.h"
