{ 215 from additions in 64 bits. }
program err_overflow64_add;
var a: integer;
begin
  a := 2147483647;
  writeln(a * a * 2 + a * a * 2 - 1);
  writeln(a * a * 2 + a * a * 2 + a * 4);
  writeln('never');
end.
