{ Runtime error 215 when the 64-bit value itself overflows. }
program err_overflow64;
var a, b: integer;
begin
  a := 2147483647;
  b := a;
  writeln(a * b);
  writeln(a * b * 2);
  writeln(a * b * a);
end.
