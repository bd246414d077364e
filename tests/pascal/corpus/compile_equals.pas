{ compile error: 5:8 -- "=" written for ":=" (fpc stops at the ";"). }
program compile_equals;
var x: integer;
begin
  x = 5;
  writeln(x);
end.
