{ A double times a double past the largest double: runtime error 205, on its line. }
program err_real_overflow;
var x, y: real;
  n: integer;
begin
  y := 1e300;
  for n := 1 to 3 do
  begin
    writeln(n, ' ', y);
    y := y * 1e3 *
      y;
  end;
end.
