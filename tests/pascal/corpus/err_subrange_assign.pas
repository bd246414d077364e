{ An integer stored into a subrange variable outside its range: runtime error 201. }
program err_subrange_assign;
var month: 1..12;
    i: integer;
begin
  for i := 10 to 14 do
  begin
    month := i;
    writeln(month);
  end;
end.
