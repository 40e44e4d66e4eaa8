#pragma once

// Everything a host needs: the library's classes and the outside stand-ins it exposes.

// Framework and utility stand-ins
#include "framework/CInvalidArgException.h"
#include "framework/CString.h"
#include "framework/CStringArray.h"
#include "framework/GbkText.h"
#include "utility/ProjectPath.h"
#include "utility/TextFields.h"

// Well database stand-in
#include "welldb/CFixedText.h"
#include "welldb/CGradeCatalogue.h"
#include "welldb/CStratumManager.h"
#include "welldb/CWellConnectionManager.h"
#include "welldb/CWellData.h"
#include "welldb/CWellDataList.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFaultPoint.h"
#include "welldb/CWellFieldBuilder.h"
#include "welldb/CWellFineStratum.h"
#include "welldb/CWellInterStratum.h"
#include "welldb/CWellLog.h"
#include "welldb/CWellLogColumn.h"
#include "welldb/CWellLogTypeManager.h"
#include "welldb/CWellPosition.h"
#include "welldb/CWellSandStratum.h"
#include "welldb/CWellShoot.h"
#include "welldb/CWellStratum.h"
#include "welldb/WELLPETROPHYSICS.h"
#include "welldb/WELLRESERVOIR.h"
#include "welldb/WellRecordSearch.h"
#include "welldb/WellValues.h"

// Core
#include "core/CORQLogDataExtend.h"
