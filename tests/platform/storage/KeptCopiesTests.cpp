/*
 * Checks the numbered copies kept beside a file, named by the file, a suffix and a number. MoveIn
 * takes the file itself away, while CopyIn writes the bytes it is given and leaves the file alone.
 * Past the limit, the copies with the lowest numbers go.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "platform/storage/KeptCopies.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class KeptCopiesTest : public StorageTestFolder {
protected:
    // A new object for each call, so the next number has to be worked out from the names in the
    // folder and not from an earlier call. The limit is 3 copies.
    KeptCopies Copies() const { return KeptCopies(At("data.json"), ".corrupt", 3); }
};

TEST_F(KeptCopiesTest, EachCopyTakesTheNextNumberAndTheOldestGoPastTheLimit) {
    for (int file = 1; file <= 5; ++file) {
        Put(At("data.json"), "bad " + std::to_string(file));
        const KeptCopies::Result kept = Copies().MoveIn();
        ASSERT_TRUE(kept.ok) << kept.error;
        EXPECT_EQ(kept.path, At("data.json.corrupt." + std::to_string(file)));
    }
    // Five moves with a limit of 3 leave 3, 4 and 5; the freed numbers 1 and 2 are not taken
    // again.
    EXPECT_THAT(Names(), ElementsAre("data.json.corrupt.3", "data.json.corrupt.4", "data.json.corrupt.5"));
    EXPECT_EQ(Contents(At("data.json.corrupt.5")), "bad 5");
    EXPECT_EQ(Contents(At("data.json.corrupt.3")), "bad 3");
}

TEST_F(KeptCopiesTest, ACopyKeepsTheBytesAsReadAndLeavesTheFile) {
    Put(At("data.json"), "as repaired later");
    Put(At("data.json.corrupt.7"), "an older copy");
    // It has the right prefix but no number, so it does not count for the numbering and is not
    // removed.
    Put(At("data.json.corrupt.x"), "not one of ours");

    const KeptCopies::Result kept = Copies().CopyIn("as it was read");

    ASSERT_TRUE(kept.ok) << kept.error;
    EXPECT_EQ(kept.path, At("data.json.corrupt.8")) << "numbers go on after the highest";
    EXPECT_EQ(Contents(kept.path), "as it was read");
    EXPECT_EQ(Contents(At("data.json")), "as repaired later");
    EXPECT_EQ(Contents(At("data.json.corrupt.7")), "an older copy");
    EXPECT_EQ(Contents(At("data.json.corrupt.x")), "not one of ours");
}

TEST_F(KeptCopiesTest, AMissingFileIsAnError) {
    const KeptCopies::Result kept = Copies().MoveIn();
    EXPECT_FALSE(kept.ok);
    EXPECT_THAT(kept.error, testing::HasSubstr("cannot move"));
    EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace Platform
