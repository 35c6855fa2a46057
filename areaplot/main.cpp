#include "form1.h"

#include "core/program.h"

int main(int argc, char *argv[])
{
    return runProgram<areaplot::Form1>(argc, argv, "org.calculusplots.areaplot");
}
