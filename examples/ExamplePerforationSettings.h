#pragma once

class CORQLogDataManager;

// The example's perforation designs and fracture values, written through the library: a DQ9
// sheet filled in for a few wells, a DQTT sheet for two of them and fracture values per layer.
void WriteExamplePerforationSettings(CORQLogDataManager& root);
