#pragma once

// The OpenGL ES 3.0 interface. Included by the drawing library's source files only; no header outside this
// folder sees GL.
#include <GLES3/gl3.h>
