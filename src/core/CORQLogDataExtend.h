#pragma once

class CORQLogDataManager;

// Base of the extension managers: the root tells each of them about a deleted well and asks
// each to save and load its own settings file.
class CORQLogDataExtend {
public:
    CORQLogDataExtend() = default;
    CORQLogDataExtend(const CORQLogDataExtend&) = default;
    CORQLogDataExtend& operator=(const CORQLogDataExtend&) = default;
    virtual ~CORQLogDataExtend();

    virtual void DeleteWellData(const char* wellName) = 0;
    virtual void SaveConFile() = 0;
    virtual void ReadConFile() = 0;

    CORQLogDataManager* GetORQLogDataManager() const { return m_pORQLogDataManager; }
    void SetORQLogDataManager(CORQLogDataManager* manager) { m_pORQLogDataManager = manager; }

protected:
    CORQLogDataManager* m_pORQLogDataManager = nullptr;
};
