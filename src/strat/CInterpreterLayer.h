#pragma once

#include <array>
#include <vector>

#include "framework/CString.h"
#include "strat/INTERPRETERLAYER.h"

class CWellDataManager;
class CWellLayer;

// The layer borders of one well, kept sorted by depth, and the editor behind placing them. The
// list is built from the well's two layer tables (grade 0 and grade 1) and every edit writes
// tops, thicknesses and bottoms straight back into those tables; the database's owner saves
// them. Without a well database nothing can be looked up or written: finding, adding and the
// write-back do nothing.
class CInterpreterLayer {
public:
    explicit CInterpreterLayer(CWellDataManager* wellDataManager);
    CInterpreterLayer(const CInterpreterLayer&) = delete;
    CInterpreterLayer& operator=(const CInterpreterLayer&) = delete;

    // Adds the borders of the well's layer tables to the list (which is not emptied first) and
    // remembers the tables for the write-back.
    void Initialize();
    // Writes the borders into the layer tables; nothing when the list is empty.
    void UnInitialize();
    // Forgets the borders; the tables keep their values.
    void Clear();

    // Adds a border for a layer of that grade at the depth rounded to 0.1. The position of the
    // new border when exactly one layer fits between its neighbours; 1 when the user was asked
    // to choose (also after a cancel); 0 when nothing fits, a border lies within 0.1, or the
    // layer system has no layers at that grade (the user is told so).
    int NewLayer(int grade, double depth);
    // Moves a border to the depth rounded to 0.1 if it stays strictly between its neighbours; 1
    // if moved. A position outside the list raises CInvalidArgException.
    int ChangeDepth(int index, double depth);
    // Position of the border closing the layer of that grade which holds the depth, -1 when
    // none does (a depth on a border included).
    int FindLayer(int grade, double depth) const;
    // Removes the border if it closes a layer of that grade. Nothing for a negative position;
    // a position past the end raises CInvalidArgException.
    void DeleteLayer(int grade, int index);
    // Removes every border of that grade and finer and clears the layer tables of those grades.
    void ClearLayer(int grade);

    int GetDataCount() const { return static_cast<int>(m_borders.size()); }
    INTERPRETERLAYER* GetDataBuf() { return m_borders.empty() ? nullptr : m_borders.data(); }
    const INTERPRETERLAYER* GetDataBuf() const { return m_borders.empty() ? nullptr : m_borders.data(); }

    CString GetWellName() const { return m_strWellName; }
    void SetWellName(const char* wellName) { m_strWellName = wellName; }
    CWellDataManager* GetWellDataManager() const { return m_pWellDataManager; }
    void SetWellDataManager(CWellDataManager* wellDataManager) { m_pWellDataManager = wellDataManager; }

private:
    static double RoundToTenth(double depth);
    static INTERPRETERLAYER::InterpreterLayerBorderType ConvertLayerGradeToLayerType(int grade);
    static int ConvertLayerTypeToLayerGrade(INTERPRETERLAYER::InterpreterLayerBorderType type);

    int FindBorder(double depth) const;
    int FindInsertPosition(double depth) const;
    int AddData(double depth, INTERPRETERLAYER::InterpreterLayerBorderType type, int layer);
    int Select(int grade, int from, int to);
    // The layer of that grade a neighbouring border closes, directly or through its coarser
    // layer's last child; -1 when it tells nothing.
    int NeighbourIndex(const INTERPRETERLAYER& border, int grade) const;
    // Adds a border found in a layer table, or names the layer on the border already there.
    void TakeTableBorder(double depth, int grade, int layer);
    void InsertBorder(const INTERPRETERLAYER& border);
    void Renumber(int from);
    void WriteBack(int grade);

    std::vector<INTERPRETERLAYER> m_borders;
    CWellDataManager* m_pWellDataManager;
    std::array<CWellLayer*, WELL_LAYER_GRADE_COUNT> m_pLayer{nullptr, nullptr};
    CString m_strWellName;
};
