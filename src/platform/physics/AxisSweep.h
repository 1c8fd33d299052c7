#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

// Finding the pairs of boxes that overlap by sweeping along one axis, for anything with
// `wayMin` and `wayMax` corners that can be indexed by axis (Bullet's or glm's vectors).

// Boxes move little from step to step, so their order along an axis is nearly kept: an
// insertion sort puts it right in about one pass, and allocates nothing.
template <class Box>
void SortByLeast(std::vector<const Box*>& boxes, int axis) {
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        const Box* box = boxes[i];
        std::size_t j = i;
        for (; j > 0 && boxes[j - 1]->wayMin[axis] > box->wayMin[axis]; --j) {
            boxes[j] = boxes[j - 1];
        }
        boxes[j] = box;
    }
}

// Calls `test` once for every pair of a box of `a` and one of `b` (of two different boxes of `a`
// when `same`) that overlap along `axis`, both lists sorted by SortByLeast along it. Each pair is
// met where the one starting further along begins, before the other ends; `test` checks the
// other axes.
template <class Box, class Test>
void SweepAlong(const std::vector<const Box*>& a, const std::vector<const Box*>& b, bool same, int axis,
                const Test& test) {
    if (same) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (std::size_t k = i + 1; k < a.size() && a[k]->wayMin[axis] <= a[i]->wayMax[axis]; ++k) {
                test(*a[i], *a[k]);
            }
        }
        return;
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i]->wayMin[axis] <= b[j]->wayMin[axis]) {
            for (std::size_t k = j; k < b.size() && b[k]->wayMin[axis] <= a[i]->wayMax[axis]; ++k) {
                test(*a[i], *b[k]);
            }
            ++i;
        } else {
            for (std::size_t k = i; k < a.size() && a[k]->wayMin[axis] <= b[j]->wayMax[axis]; ++k) {
                test(*a[k], *b[j]);
            }
            ++j;
        }
    }
}

}  // namespace Platform
