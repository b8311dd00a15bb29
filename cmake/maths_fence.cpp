// Linked with one maths library whole (every object, used or not), Qt Core
// and GMP, and nothing else: a maths file that calls into widgets, the GUI
// module or OpenGL leaves a symbol nothing here defines, and the link fails.
// Built only; there is nothing to run.
int main() { return 0; }
