#pragma once

#include <map>
#include <vector>

#include "uikit/element/custom_control.h"
#include "uikit/element/destroy_listener.h"

// The size of one row or column.
struct GridTrack {
  enum class Type { kPixels, kFraction };

  Type type;
  double value;  // Logical pixels, or a fraction of the panel.
};

// Puts each child next in the "row" that it names, and centres the rows. A hidden child keeps its
// place. What lies beyond the defined rows and columns is not placed. <grid-panel>.
struct IOVGridPanel : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("0BC25439-3350-4ECE-B979-20B017C6F55E");

  // Adding and deleting move no child until the next layout. A bad index answers false.
  virtual void AddRow(GridTrack track) = 0;
  virtual bool DelRow(int index) = 0;
  virtual void AddColumn(GridTrack track) = 0;
  virtual bool DelColumn(int index) = 0;
  virtual int GetRowCount() = 0;
  virtual int GetColumnCount() = 0;
  virtual bool SetRow(int index, GridTrack track) = 0;
  virtual bool SetColumn(int index, GridTrack track) = 0;
};
ATL_INTERFACE_ID(IOVGridPanel, "D0E48906-686E-4D85-BA8E-09B11FB81DB4");

class COVGridPanel : public THVCustomControl<IOVGridPanel> {
 public:
  HRESULT AddFrame(IHVFrame* child, IZRData* layout) override;
  HRESULT DelFrame(IHVFrame* child) override;
  void HandleMessage(hv::Message& message) override;

  // IOVGridPanel
  void AddRow(GridTrack track) override { row_tracks_.push_back(track); }
  bool DelRow(int index) override { return DeleteTrack(row_tracks_, index); }
  void AddColumn(GridTrack track) override { column_tracks_.push_back(track); }
  bool DelColumn(int index) override { return DeleteTrack(column_tracks_, index); }
  int GetRowCount() override { return static_cast<int>(row_tracks_.size()); }
  int GetColumnCount() override { return static_cast<int>(column_tracks_.size()); }
  bool SetRow(int index, GridTrack track) override;
  bool SetColumn(int index, GridTrack track) override;

  // Null when the row has no child at that position.
  IHVFrame* GetFrame(int row, int column) const;
  // At the end of the row. E_FAIL when the child is in that row already.
  HRESULT AddFrameAt(IHVFrame* child, int row);

 private:
  using Row = std::vector<ATL::CComPtr<IHVFrame>>;

  static bool DeleteTrack(std::vector<GridTrack>& tracks, int index);
  bool SetTrack(std::vector<GridTrack>& tracks, int index, GridTrack track);
  void Forget(IHVElement* child);
  void LayoutChildren();
  void LayOutRow(const Row& row, const RECT& band) const;

  std::vector<GridTrack> row_tracks_;
  std::vector<GridTrack> column_tracks_;
  std::map<int, Row> rows_;
  CHVElementDestroyListenerPtr<COVGridPanel> children_{this, &COVGridPanel::Forget};
};
