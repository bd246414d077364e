{ div by zero: runtime error 200, on the line of the operator. }
program err_div_zero;
var a, b, c: integer;
begin
  a := 10;
  for b := 3 downto 0 do
  begin
    c := a
      div b;
    writeln(c)
  end
end.
