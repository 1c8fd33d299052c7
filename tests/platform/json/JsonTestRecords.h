/*
 * Gives the JSON tests records whose Fields templates name the stored members for a visitor, in
 * the order they are written. Everything holds Entry in a list and Inner as a nested object, so
 * writing it walks through the other two as well.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

// Small records that use every field type the JSON writer and reader support.
namespace JsonTestRecords {

// The jump to 7 tells the stored number apart from the position: Boost is written as 7, not 2.
enum class Mode : std::int32_t { Idle = 0, Run = 1, Boost = 7 };

struct Entry {
    std::string m_Id;
    std::int32_t m_LevelIndex = 0;
    template <class V>
    void Fields(V& v) {
        v("m_Id", m_Id);
        v("m_LevelIndex", m_LevelIndex);
    }
};

struct Inner {
    bool m_Flag = true;
    float m_Rate = 1.5f;
    template <class V>
    void Fields(V& v) {
        v("m_Flag", m_Flag);
        v("m_Rate", m_Rate);
    }
};

struct Everything {
    bool m_Bool = false;
    std::int32_t m_Int = 0;
    std::int64_t m_Long = 0;
    std::uint32_t m_Unsigned = 0;
    float m_Float = 0.0f;
    double m_Double = 0.0;
    std::string m_Text;
    Mode m_Mode = Mode::Idle;
    std::vector<std::int32_t> m_Counts;
    std::vector<Entry> m_Entries;
    std::vector<std::vector<float>> m_Grid;
    Inner m_Inner;
    glm::vec3 m_Position{0.0f};
    // Left out of Fields on purpose of the test: written text must not contain this key.
    std::string m_NotListed = "kept out of the file";

    template <class V>
    void Fields(V& v) {
        v("m_Bool", m_Bool);
        v("m_Int", m_Int);
        v("m_Long", m_Long);
        v("m_Unsigned", m_Unsigned);
        v("m_Float", m_Float);
        v("m_Double", m_Double);
        v("m_Text", m_Text);
        v("m_Mode", m_Mode);
        v("m_Counts", m_Counts);
        v("m_Entries", m_Entries);
        v("m_Grid", m_Grid);
        v("m_Inner", m_Inner);
        v("m_Position", m_Position);
    }
};

}  // namespace JsonTestRecords
