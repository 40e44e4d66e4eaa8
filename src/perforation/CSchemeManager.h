#pragma once

#include <array>
#include <utility>

#include "framework/CString.h"
#include "framework/CStringArray.h"

class CKVMFile;

// One treatment scheme form: fifteen texts and the sand type, read and written by the host
// directly. The five lists of choices belong to the class, so every scheme object sees the same
// lists; copying a scheme copies its sixteen members only.
class CSchemeManager {
public:
    CString m_strWellName;
    CString m_strWellNameOther;
    CString m_strType;
    CString m_strFinish;
    CString m_strShootType;
    CString m_strRequest;
    CString m_strRemark;
    CString m_strWater;
    CString m_strOil;
    CString m_strDistance;
    CString m_strDepth;
    CString m_strWorker;
    CString m_strWorkDate;
    CString m_strChecker;
    CString m_strBoss;
    int m_iSandType = 0;

    // A Set replaces the class-wide list with a copy of the argument; a Get replaces the
    // argument's content with a copy of the list.
    static void SetArrayFinish(const CStringArray& list);
    static void GetArrayFinish(CStringArray& list);
    static void SetArrayShootType(const CStringArray& list);
    static void GetArrayShootType(CStringArray& list);
    static void SetArrayRemark(const CStringArray& list);
    static void GetArrayRemark(CStringArray& list);
    static void SetArrayRequest(const CStringArray& list);
    static void GetArrayRequest(CStringArray& list);
    static void SetArrayType(const CStringArray& list);
    static void GetArrayType(CStringArray& list);

    // One nested object in a file its owner has open: the sixteen members, then the five lists.
    void SaveConFile(CKVMFile& file) const;
    // Reads the object whose begin record was just read, up to its end record. Each list the
    // object holds replaces the class-wide list.
    void ReadConFile(CKVMFile& file);

private:
    // The lists with their file keys, in the order the file holds them.
    static std::array<std::pair<const char*, CStringArray*>, 5> ClassWideLists();

    static CStringArray m_strarrayFinish;
    static CStringArray m_strarrayShootType;
    static CStringArray m_strarrayRemark;
    static CStringArray m_strarrayRequest;
    static CStringArray m_strarrayType;
};
