#pragma once

// Everything a host needs: the library's classes and the outside stand-ins it exposes.

// Framework and utility stand-ins
#include "framework/CInvalidArgException.h"
#include "framework/CString.h"
#include "framework/CStringArray.h"
#include "framework/GbkText.h"
#include "utility/ProjectPath.h"
#include "utility/TextFields.h"

// Core
#include "core/CORQLogDataExtend.h"
