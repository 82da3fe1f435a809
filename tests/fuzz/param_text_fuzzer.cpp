// Any bytes as a parameter text: lexer, interpreter and the [OPTRA] reader.
#include <cstdint>
#include <cstdlib>

#include "optra/parameters/expression_interpreter.h"
#include "optra/parameters/optra_param_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto tokens = vyr::TokenizeExpressionText({reinterpret_cast<const char*>(data), size});
  vyr::ParamText text;
  vyr::ExecuteStatements(text, tokens.value());
  if (&text.CurrentSection() != &text.Sections().front()) std::abort();
  vyr::OPTRA_T record = {};
  vyr::ReadOptraParam(record, text);
  return 0;
}
