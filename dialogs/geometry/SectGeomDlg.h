#pragma once
// CSectGeomDlg (template 1008, "Cross section"): the library's simple editor of one design key
// section. It creates or replaces a rectangular, box, circular, tubular or general section at a
// station of a reference line by composing SECT, DIM and SECTPT lines and running them at once
// ("Apply"); "Add" appends one SECTPT line to the general shape's point text. OK and Cancel only
// close it. The model is the caller's.
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CStructure;

class CSectGeomDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 1008;
    static constexpr int kIdRefLine = 1015, kIdStation = 1017, kIdName = 1016, kIdShape = 1033, kIdPicture = 1042,
                         kIdPointType = 1022, kIdPointId = 1069, kIdL = 1023, kIdN = 1024, kIdPoints = 1018,
                         kIdAdd = 1025, kIdApply = 1028;
    // The shapes' item data.
    enum Shape { kRectangular = 1, kBox = 2, kCircular = 3, kTubular = 4, kGeneral = 10 };
    // The pictures of the four simple shapes, in shape order.
    static constexpr int kFirstPicture = 314;
    static const vx::DlgTemplate& Template();

    CSectGeomDlg(CStructure* structure, vx::CWnd* owner);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillCbRefLine();
    void FillCbStation();
    void SetDialogData();
    void SetDialogLayout(int shape);
    void SelectShape(int shape);
    int SelectedShape() const;
    void OnSelchangeCbPointType();
    // The station as the list's field shows it; false when it is not a number.
    bool ReadStation();
    void OnAdd();
    void OnApplyData();
    CStructure* m_structure;
    int m_refLine = -1;
    double m_station = -1e100;  // no station known
    std::string m_name;
    double m_dim[7] = {};
    double m_pointId = 0.0, m_l = 0.0, m_n = 0.0;
    std::string m_points;
};
