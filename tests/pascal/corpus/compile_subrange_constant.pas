{ compile error: 6:10 -- a constant outside a subrange variable's range. }
program compile_subrange_constant;
var day: 1..7;
begin
  day := 7;
  day := 8;
  writeln(day);
end.
