#include "core/CORQLogDataExtend.h"

CORQLogDataExtend::~CORQLogDataExtend() = default;
