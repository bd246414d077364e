{ compile error: 7:8 -- a real stored into an integer. }
program compile_real_to_integer;
var n: integer;
  x: real;
begin
  x := 2.5;
  n := x;
  writeln(n);
end.
