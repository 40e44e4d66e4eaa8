#pragma once

// Everything a host needs: the library's classes and the outside stand-ins it exposes.

// Framework and utility stand-ins
#include "framework/CInvalidArgException.h"
#include "framework/COleDateTime.h"
#include "framework/CString.h"
#include "framework/CStringArray.h"
#include "framework/ColorRef.h"
#include "framework/GbkText.h"
#include "utility/FolderChooser.h"
#include "utility/ProjectPath.h"
#include "utility/ScriptedFolderChooser.h"
#include "utility/TextFields.h"

// Dialog runtime, controls and the person-facing services
#include "framework/dialog/CButton.h"
#include "framework/dialog/CCheckBox.h"
#include "framework/dialog/CComboBox.h"
#include "framework/dialog/CDateTimeCtrl.h"
#include "framework/dialog/CDialog.h"
#include "framework/dialog/CDialogControl.h"
#include "framework/dialog/CEdit.h"
#include "framework/dialog/CFileDialog.h"
#include "framework/dialog/CItemListControl.h"
#include "framework/dialog/CListBox.h"
#include "framework/dialog/CToolTipCtrl.h"
#include "framework/dialog/ControlNotification.h"
#include "framework/dialog/DialogIds.h"
#include "framework/dialog/MessageBox.h"
#include "framework/dialog/ModalDriver.h"
#include "framework/dialog/ScriptedFileDialog.h"
#include "framework/dialog/ScriptedMessageBox.h"
#include "framework/dialog/ScriptedModalDriver.h"
#include "framework/dialog/ScriptedReplies.h"
#include "framework/dialog/ServiceScope.h"
#include "grid/CGridCtrl.h"
#include "grid/GridCell.h"

// Progress window
#include "progress/CProcessDialog.h"
#include "progress/RecordingProcessDialog.h"

// Well database stand-in
#include "welldb/CFixedText.h"
#include "welldb/CGradeCatalogue.h"
#include "welldb/CInterpreterLog.h"
#include "welldb/CStratumManager.h"
#include "welldb/CWellConnectionManager.h"
#include "welldb/CWellData.h"
#include "welldb/CWellDataList.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFaultPoint.h"
#include "welldb/CWellFieldBuilder.h"
#include "welldb/CWellFineStratum.h"
#include "welldb/CWellGroup.h"
#include "welldb/CWellGroupManager.h"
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

// Record files and text files
#include "recordfile/CKVMFile.h"
#include "recordfile/CMyStdioFile.h"

// Core
#include "core/CORQLogDataExtend.h"
#include "core/CORQLogDataManager.h"
#include "core/CSandGroupSettingDlg.h"

// Well data views
#include "welldata/CORQLogListView.h"
#include "welldata/CORQLogRecordView.h"
#include "welldata/CORQLogReservoirView.h"
#include "welldata/CORQLogWellFaultPoint.h"
#include "welldata/CORQLogWellFineStratum.h"
#include "welldata/CORQLogWellInterStratum.h"
#include "welldata/CORQLogWellLog.h"
#include "welldata/CORQLogWellLogColumn.h"
#include "welldata/CORQLogWellPosition.h"
#include "welldata/CORQLogWellSandStratum.h"
#include "welldata/CORQLogWellShoot.h"
#include "welldata/CORQLogWellStratum.h"

// Stratigraphic correlation
#include "strat/CAutoStratumDlg.h"
#include "strat/CAutoStratumManager.h"
#include "strat/CCompareWellManager.h"
#include "strat/CGradeManager.h"
#include "strat/CGradeSetDlg.h"
#include "strat/COMPAREWELL.h"
#include "strat/CStandardStratumManager.h"
#include "strat/CWellStandardStratum.h"
#include "strat/DEPTHPOINT.h"
#include "strat/STDSTRATUM.h"

// Well groups, annotations and display settings
#include "display/CGroupData.h"
#include "display/GROUPDATA.h"

// Perforation and treatment data
#include "perforation/CSchemeManager.h"

// Dialog resources
#include "dialogs/DialogResource.h"
#include "dialogs/ListGridLayout.h"
#include "dialogs/ResourceIds.h"
