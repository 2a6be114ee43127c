/*
 * Runs ArenaBoot without the program name and returns its result.
 */
#include "apps/arena/ArenaBoot.h"

#include <iostream>

int main(int argc, char** argv) {
    return Arena::ArenaBoot::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
