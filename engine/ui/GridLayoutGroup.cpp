// Grid layout.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/registry/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Lays children out in equal cells, wrapped by a fixed column count, a fixed row count or whatever
// fits the rectangle. CalculateSizes reports the space wanted per axis and SetLayout places the
// children; both round the number of lines up, so 7 children in 3 columns take 3 rows. With no
// fixed count the height follows from the current width, so the width must be set before vertical
// sizes are asked for.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::FittingCells(Axis axis) const {
  const float step = AxisOf(cellSize, axis) + AxisOf(spacing, axis);
  if (step <= 0) return INT_MAX;
  // n cells need n cell sizes but only n - 1 gaps, so one gap is added to the room to divide by
  // whole steps: 320 wide without padding, with cells of 100 and gaps of 10, gives 330 / 110 = 3.
  const float room = AxisOf(rectTransform().size(), axis) - static_cast<float>(PaddingTotal(axis)) + AxisOf(spacing, axis);
  // The 0.001 keeps an exact fit from rounding down to one cell fewer. One cell is reported even
  // when none fits.
  return std::max(1, static_cast<int>(std::floor((room + 0.001f) / step)));
}

LayoutSizes GridLayoutGroup::CalculateSizes(Axis axis) const {
  const int n = static_cast<int>(LayoutChildren().size());
  const int count = std::max(1, constraintCount);
  // With no fixed count the minimum stays at one column and the preferred width aims at a square
  // grid: 10 children ask for 4 columns.
  int minCells = 1, preferredCells = 1;
  if (axis == Axis::Horizontal) {
    if (constraint == Constraint::FixedColumnCount) minCells = preferredCells = count;
    else if (constraint == Constraint::FixedRowCount) minCells = preferredCells = CeilDiv(n, count);
    else preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  } else {
    if (constraint == Constraint::FixedColumnCount) minCells = CeilDiv(n, count);
    else if (constraint == Constraint::FixedRowCount) minCells = count;
    else minCells = CeilDiv(n, FittingCells(Axis::Horizontal));
    preferredCells = minCells;
  }
  const float cell = AxisOf(cellSize, axis), gap = AxisOf(spacing, axis);
  const float pad = static_cast<float>(PaddingTotal(axis));
  // The last cell has no gap after it, hence the subtraction. An empty group still asks for one
  // cell.
  auto extent = [&](int cells) { return pad + (cell + gap) * static_cast<float>(std::max(cells, 1)) - gap; };
  return {extent(minCells), std::max(extent(minCells), extent(preferredCells)), 0};
}

void GridLayoutGroup::AddLayoutInputs(LayoutInputs& out) const {
  LayoutGroup::AddLayoutInputs(out);
  out.Add(cellSize);
  out.Add(spacing);
  out.Add(startCorner);
  out.Add(startAxis);
  out.Add(constraint);
  out.Add(constraintCount);
}

void GridLayoutGroup::SetLayout() {
  laid_ = LayoutChildren();
  const auto& children = laid_;
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int count = std::max(1, constraintCount);
  int columns = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = count;
    rows = CeilDiv(n, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    columns = CeilDiv(n, rows);
  } else {
    columns = FittingCells(Axis::Horizontal);
    rows = FittingCells(Axis::Vertical);
  }
  const bool byRows = startAxis == StartAxis::Horizontal;
  const int perLine = std::max(1, byRows ? columns : rows);
  // Limited by the number of children, so that the block being aligned has no empty columns: 2
  // children under a fixed count of 5 columns, filled by rows, use 2.
  const int usedColumns = byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, CeilDiv(n, perLine));
  const int usedRows = byRows ? std::clamp(rows, 1, CeilDiv(n, perLine)) : std::clamp(rows, 1, n);

  const Vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                      usedRows * cellSize.y + (usedRows - 1) * spacing.y};
  const Vec2 start{StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y)};
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    // With 3 per line, child 5 lands at x 2, y 1 when filling by rows and at x 1, y 2 when filling
    // by columns.
    int x = byRows ? i % perLine : i / perLine;
    int y = byRows ? i / perLine : i % perLine;
    // Other start corners mirror the index within the used block: with 3 columns, x 2 becomes 0.
    if (fromRight) x = usedColumns - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], Axis::Horizontal,
                      start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], Axis::Vertical,
                      start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

void RegisterGridLayoutGroup(TypeRegistry& r) {
  r.Enum<GridLayoutGroup::Corner>("GridLayoutGroup.Corner");
  // The registered name says Axis, while the C++ type is StartAxis.
  r.Enum<GridLayoutGroup::StartAxis>("GridLayoutGroup.Axis");
  r.Enum<GridLayoutGroup::Constraint>("GridLayoutGroup.Constraint");
  r.Component<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
