/*
 * Hands the whole run to RunProgram and returns its exit code.
 */
#include "app/program.h"

int main() { return zeq::RunProgram(); }
