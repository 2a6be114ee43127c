#pragma once

// What happened to Counted values since the last Counted::Reset().
struct CountedTally {
    int constructions = 0;
    int copies = 0;
    int moves = 0;
    int destructions = 0;
    int Alive() const { return constructions + copies + moves - destructions; }
};

// A value that counts what happens to it, to show that results travel by move and nothing leaks.
class Counted {
public:
    explicit Counted(int value = 0) : value(value) { ++counts.constructions; }
    Counted(const Counted& other) : value(other.value) { ++counts.copies; }
    Counted(Counted&& other) noexcept : value(other.value) { ++counts.moves; }
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = delete;
    ~Counted() { ++counts.destructions; }

    static void Reset() { counts = CountedTally(); }

    int value;
    static inline CountedTally counts;
};
