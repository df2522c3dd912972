#pragma once

#include <QString>
#include <vector>

namespace vantrel {

// A two-dimensional array of texts with both indexes counted from 1, the
// shape a range's Value takes in one assignment.
class TextArray {
public:
    TextArray(int rows, int columns)
        : rows_(rows < 0 ? 0 : rows),
          columns_(columns < 0 ? 0 : columns),
          elements_(std::size_t(rows_) * std::size_t(columns_)) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    QString& operator()(int i, int j) { return elements_[index(i, j)]; }
    const QString& operator()(int i, int j) const { return elements_[index(i, j)]; }

private:
    std::size_t index(int i, int j) const {
        return std::size_t(i - 1) * std::size_t(columns_) + std::size_t(j - 1);
    }

    int rows_, columns_;
    std::vector<QString> elements_;
};

}  // namespace vantrel
