/*
 * Pins the text TypeName gives: namespaces are written in full, and a global type has no prefix.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/NoFogForCamera.h"
#include "core/TypeName.h"

TEST(TypeNameTest, NamesTheTypeWithItsFullNamespace) {
    EXPECT_EQ(Korvel::Core::TypeName<Korvel::Core::EventManager>(), "Korvel::Core::EventManager");
    EXPECT_EQ(Korvel::Core::TypeName<NoFogForCamera>(), "NoFogForCamera");
}
